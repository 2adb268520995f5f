#include "forms/childwindow.h"
#include "tests/common/typingrows.h"

#include <QListView>

// What a person types into the conversions' two values, the first measurement of the list
// chosen first, so that each key converts.
namespace {

using typingrows::TypingRow;

const toolrows::Tool Conversion{.window = "frmConv", .command = "mnuConversions"};

void aMeasurementChosen(ChildWindow *window)
{
    auto *list = window->findChild<QListView *>(QStringLiteral("List1(0)"));
    list->setCurrentIndex(list->model()->index(0, 0));
}

const toolrows::Rows<TypingRow> Typing(
    Conversion,
    {
        {.after = aMeasurementChosen, .field = "Text1", .value = "15"}, // in the mass unit
        {.after = aMeasurementChosen, .field = "Text2", .value = "25"}, // in the molar unit
    });

} // namespace
