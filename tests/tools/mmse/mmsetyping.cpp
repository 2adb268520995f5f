#include "forms/childwindow.h"
#include "tests/common/typingrows.h"

#include <QPushButton>
#include <QRadioButton>

// What a person types into the memory test's identity, once every item is answered and the
// identity is shown.
namespace {

using typingrows::TypingRow;

const toolrows::Tool Mmse{.window = "frmMMSE", .command = "mnuMMS"};

void everyItemAnsweredAndTheIdentityShown(ChildWindow *window)
{
    for (int i = 0;; ++i) {
        auto *vrai = window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
        if (!vrai)
            break;
        vrai->setChecked(true);
    }
    window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
}

constexpr auto IdentityShown = everyItemAnsweredAndTheIdentityShown;

const toolrows::Rows<TypingRow> Typing(
    Mmse, {
              {.after = IdentityShown, .field = "txtNom", .value = "Durand"},
              {.after = IdentityShown, .field = "txtPrénom", .value = "Marie"},
              {.after = IdentityShown, .field = "txtDate", .value = "24/12/2026"},
          });

} // namespace
