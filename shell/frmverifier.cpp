#include "shell/frmverifier.h"

#include "forms/accessibility.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/twips.h"
#include "shell/verifierlayout.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QChar Space(0x00A0);

const char *const Headings[] = {"Outil",   "Formule", "Données", "Attendu",
                                "Calculé", "Vérifié", "Source"};
static_assert(std::size(Headings) == FrmVerifier::ColumnCount);
static_assert(std::size(verifierlayout::WidestColumns) == FrmVerifier::ColumnCount);

const QString Passed = QStringLiteral("✓");
const QString Failed = QStringLiteral("✗");

QStandardItem *cell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString examples(qsizetype count)
{
    return QString::number(count)
           + (count > 1 ? QStringLiteral(" exemples") : QStringLiteral(" exemple"));
}

} // namespace

FrmVerifier::FrmVerifier(const std::vector<WorkedExample> &rows, QWidget *parent)
    : ChildWindow(QStringLiteral("frmVerifier"), QStringLiteral("Vérifier les calculs"), parent)
    , m_model(new QStandardItemModel(int(rows.size()), ColumnCount, this))
{
    setClientSizeTwips(verifierlayout::ClientSize);
    // Read at whatever size suits the reader, as the help is.
    const QSize smallest = twipsSize(verifierlayout::SmallestClientSize);
    client()->setMinimumSize(smallest);
    client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(smallest);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    // The count first, where the focus lands: a screen reader says it before any row.
    m_verdict = new QLabel(client());
    m_verdict->setObjectName(QStringLiteral("lblBilan"));
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setFont(fonts::msSansSerif(9.75, true));
    accessibility::makeReadable(m_verdict);
    m_verdict->setText(verdictLine(rows));
    const bool allPassed = std::all_of(rows.begin(), rows.end(),
                                       [](const WorkedExample &row) { return row.passes(); });
    if (!allPassed)
        forms::setColour(m_verdict, QPalette::WindowText, forms::DarkRed);

    QLabel *how = forms::label(client(), QStringLiteral("lblVerifier"),
                               QStringLiteral("À chaque ouverture de cette fenêtre, le programme "
                                              "refait les calculs de ses outils sur les exemples "
                                              "et les seuils publiés et sur les valeurs que ses "
                                              "outils ont toujours données. Chaque ligne est "
                                              "vérifiée (")
                                   + Passed
                                   + QStringLiteral(") quand le programme écrit exactement la "
                                                    "valeur attendue, à l'arrondi de sa source."),
                               0, 0, 0, 0);
    how->setFont(fonts::msSansSerif(8.25));
    how->setWordWrap(true);

    for (int c = 0; c < ColumnCount; ++c)
        m_model->setHorizontalHeaderItem(c, cell(QString::fromUtf8(Headings[c])));
    for (int r = 0; r < int(rows.size()); ++r) {
        const WorkedExample &row = rows[std::size_t(r)];
        const QString source = row.source + QStringLiteral(" (") + originText(row.origin)
                               + QLatin1Char(')');
        const QString texts[] = {row.tool,     row.formula, row.inputs, row.expected,
                                 row.computed, QString(),   source};
        for (int c = 0; c < ColumnCount; ++c)
            m_model->setItem(r, c, cell(texts[c]));
        QStandardItem *verdict = m_model->item(r, Verdict);
        verdict->setText(row.passes() ? Passed : Failed);
        verdict->setData(verdictWords(row), Qt::AccessibleTextRole);
        verdict->setTextAlignment(Qt::AlignCenter);
        if (!row.passes()) {
            for (const int c : {int(Computed), int(Verdict)})
                m_model->item(r, c)->setForeground(forms::DarkRed);
        }
    }

    m_table = new QTableView(client());
    m_table->setObjectName(QStringLiteral("grdCalculs"));
    m_table->setModel(m_model);
    m_table->setFont(fonts::msSansSerif(8.25));
    m_table->setAccessibleName(QStringLiteral("Calculs vérifiés"));
    m_table->setAccessibleDescription(m_verdict->text());
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table; the arrows go from row to row and from column to column.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(true);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->resizeColumnsToContents();
    for (int c = 0; c < ColumnCount; ++c) {
        const int widest = twips(verifierlayout::WidestColumns[c]);
        m_natural.push_back(c == Source ? widest : qMin(m_table->columnWidth(c), widest));
    }
    m_table->horizontalHeader()->setMinimumSectionSize(1);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each row is as tall as its wrapped texts, whatever width the reader gives the window.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->viewport()->installEventFilter(this);
    m_table->installEventFilter(this);

    auto *layout = new QVBoxLayout(client());
    const int margin = twips(verifierlayout::Margin);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(m_verdict);
    layout->addWidget(how);
    layout->addWidget(m_table, 1);

    forms::setTabOrder({m_verdict, m_table});
    m_verdict->setFocus(Qt::OtherFocusReason);

    closeOnEscape();
    moveTwips(verifierlayout::Place);
}

QString FrmVerifier::verdictLine(const std::vector<WorkedExample> &rows)
{
    if (rows.empty())
        return QStringLiteral("Aucun calcul à vérifier.");
    const auto passed = std::count_if(rows.begin(), rows.end(),
                                      [](const WorkedExample &row) { return row.passes(); });
    const qsizetype total = qsizetype(rows.size());
    QString line = examples(passed) + QStringLiteral(" sur ") + QString::number(total)
                   + (passed > 1 ? QStringLiteral(" donnent") : QStringLiteral(" donne"))
                   + QStringLiteral(" la valeur attendue");
    const qsizetype failed = total - passed;
    if (failed == 0)
        return line + QLatin1Char('.');
    return line + Space + QStringLiteral("; ") + QString::number(failed)
           + (failed > 1 ? QStringLiteral(" ne la donnent pas, marqués ")
                         : QStringLiteral(" ne la donne pas, marqué "))
           + Failed + QLatin1Char('.');
}

QString FrmVerifier::verdictWords(const WorkedExample &row)
{
    return row.passes() ? QStringLiteral("vérifié")
                        : QStringLiteral("écart") + Space + QStringLiteral(": calculé ")
                              + (row.computed.isEmpty() ? QStringLiteral("rien") : row.computed)
                              + QStringLiteral(", attendu ") + row.expected;
}

bool FrmVerifier::eventFilter(QObject *watched, QEvent *event)
{
    // The window watches its client too, from before the table is made.
    if (m_table && watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    if (m_table && watched == m_table && event->type() == QEvent::FocusIn) {
        // Qt reports the table focused after its current row, and a screen reader then says
        // the table alone: the row is reported again once the table has the focus.
        QMetaObject::invokeMethod(this, &FrmVerifier::reportCurrentRow, Qt::QueuedConnection);
    }
    return ChildWindow::eventFilter(watched, event);
}

void FrmVerifier::reportCurrentRow()
{
    const QModelIndex current = m_table->currentIndex();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(m_table);
    if (!current.isValid() || !m_table->hasFocus() || !table || !table->tableInterface())
        return;
    QAccessibleInterface *cell = table->tableInterface()->cellAt(current.row(), current.column());
    if (!cell)
        return;
    QAccessibleEvent focused(m_table, QAccessible::Focus);
    focused.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focused);
}

void FrmVerifier::fitColumns()
{
    const int available = m_table->viewport()->width();
    int shared = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        if (c != Verdict)
            shared += m_natural[std::size_t(c)];
    }
    const int room = available - m_natural[Verdict];
    // Never below half its width: past that, the table scrolls sideways instead.
    const double share = qBound(0.5, double(room) / shared, 1.0);
    int used = 0;
    for (int c = 0; c < Source; ++c) {
        const int natural = m_natural[std::size_t(c)];
        const int width = c == Verdict ? natural : int(natural * share);
        m_table->setColumnWidth(c, width);
        used += width;
    }
    m_table->setColumnWidth(Source, qMax(int(m_natural[Source] * share), available - used));
}

void FrmVerifier::fitTo(const QSize &area)
{
    const QPoint place = pos();
    const QSize room(qMax(minimumWidth(), area.width() - place.x()),
                     qMax(minimumHeight(), area.height() - place.y()));
    resize(size().boundedTo(room));
}
