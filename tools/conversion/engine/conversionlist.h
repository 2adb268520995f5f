#pragma once

#include "datafiles/engine/datafile.h"
#include "datafiles/engine/datafilereader.h"
#include "engine/numbers.h"

// The measurements of Conv.txt: records of four consecutive lines (name, mass unit, molar
// unit, factor), in file order. A line starting with "#" is a comment only where a record may
// start; inside a record every line is data. A last record cut short is left out. The list
// stops at DataFile::MaxEntries records or after DataFile::MaxLines lines (a record is never
// cut in two): the rest of the file is not read. Only the records' lines are kept of the file.
class ConversionList
{
public:
    static inline const QString FileName = QStringLiteral("Conv.txt");
    enum Field { Name, MassUnit, MolarUnit, FactorText, FieldCount };

    ConversionList() = default;
    explicit ConversionList(DataFileReader reader);
    // Conv.txt from the folder; an empty list when it is missing or unreadable.
    static ConversionList read(const QString &directory);

    int count() const { return m_count; }
    QString field(int index, Field field) const;
    // The number at the start of the factor line, "." as the decimal point, rounded to four
    // decimals. 0 when the line does not start with a number or the number is out of range.
    Decimal factor(int index) const;
    // Whether the list stopped at a limit with more of the file left unread.
    bool entriesLeftOut() const { return m_entriesLeftOut; }

private:
    DataFile m_file; // the records' lines, one after another
    int m_count = 0;
    bool m_entriesLeftOut = false;
};
