#include "tests/common/toolrows.h"

#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"

namespace toolrows {

std::map<std::string, QStringList> toolsByTable()
{
    return {
        {"keys", Table<keytable::KeyRow>::tools()},
        {"help start", Table<helprows::StartRow>::tools()},
        {"menu", Table<menurows::MenuRow>::tools()},
        {"real input windows", Table<realinputrows::WindowRow>::tools()},
        {"real input buttons", Table<realinputrows::ButtonsRow>::tools()},
        {"real input groups", Table<realinputrows::GroupRow>::tools()},
        {"option parity", Table<parityrows::ParityRow>::tools()},
        {"summaries", Table<summaryrows::SummaryRow>::tools()},
        {"stale summaries", Table<summaryrows::StaleRow>::tools()},
        {"summary data files", Table<summaryrows::DataFileRow>::tools()},
        {"key paints", Table<paintrows::PaintRow>::tools()},
    };
}

} // namespace toolrows
