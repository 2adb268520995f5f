#pragma once

#include "engine/numbers.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Readable failure messages for the Qt Core types the tests compare.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << "x" << s.height();
}

inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}

inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << ")";
}

// A fixed-point value as the count of ten-thousandths it holds, exactly.
inline void PrintTo(const Decimal &d, std::ostream *os)
{
    *os << d.raw() << "/10000";
}

namespace testing_support {

// Names the cases of a parameter table after the `name` of their row.
template<typename Row>
std::string rowName(const ::testing::TestParamInfo<Row> &info)
{
    return info.param.name;
}

// A failing row is reported by its name rather than as a byte dump (bring it in with
// `using testing_support::PrintTo;` beside the rows).
template<typename Row>
concept NamedRow = requires(const Row &row)
{
    row.name;
};

template<NamedRow Row>
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

} // namespace testing_support
