#include "tools/weight/frontofvalue.h"

#include "forms/accessibility.h"

#include <QFocusEvent>
#include <QLineEdit>

FrontOfValue::FrontOfValue(QLineEdit *field)
    : QObject(field)
    , m_field(field)
{
    field->installEventFilter(this);
}

bool FrontOfValue::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field)
        return false;
    if (event->type() == QEvent::FocusOut) {
        // A context menu or another program takes the focus for a while only: the field stays
        // as the user left it, selection included.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
            && m_field->cursorPosition() != 0) {
            m_caret = m_field->cursorPosition();
            // Unheard: a screen reader would say « Texte désélectionné » over the control the
            // focus goes to.
            const accessibility::Unheard quiet(m_field);
            m_field->setCursorPosition(0);
        }
    } else if (event->type() == QEvent::FocusIn) {
        // Enter and the arrows give the focus for another reason than Tab, a click or a
        // mnemonic, each of which places the caret or selects the value itself; moving the caret
        // under them would have a screen reader say the value apart from its selection.
        if (m_caret >= 0 && static_cast<QFocusEvent *>(event)->reason() == Qt::OtherFocusReason)
            m_field->setCursorPosition(qMin(m_caret, int(m_field->text().size())));
        m_caret = -1;
    }
    return false;
}
