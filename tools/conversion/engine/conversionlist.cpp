/*
 * Reads the records into one run of kept lines, with comments and incomplete records dropped along
 * the way. Because each kept record has exactly FieldCount lines, field() finds a text by
 * arithmetic alone, without an index.
 */
#include "tools/conversion/engine/conversionlist.h"

ConversionList::ConversionList(DataFileReader reader)
{
    int linesRead = 0;
    int records = 0;
    while (!reader.atEnd()) {
        if (linesRead >= DataFile::MaxLines) {
            m_entriesLeftOut = true;
            break;
        }
        const int first = reader.readLine();
        ++linesRead;
        if (reader.file().startsWith(first, '#')) {
            reader.dropLines(first);
            continue;
        }
        int lines = 1;
        while (lines < FieldCount && !reader.atEnd()) {
            reader.readLine();
            ++lines;
        }
        // The first line was counted above. The limit is tested only between records, so the last
        // one may run past it.
        linesRead += lines - 1;
        if (lines < FieldCount) {
            reader.dropLines(first);
            continue;
        }
        // Tested once a further record is complete, so comments or a cut record after the last
        // entry do not count as entries left out.
        if (records == DataFile::MaxEntries) {
            m_entriesLeftOut = true;
            reader.dropLines(first);
            break;
        }
        ++records;
    }
    const bool failed = reader.failed();
    m_file = reader.finish();
    // After a failed read the count of 0 makes field() return empty texts and factor() return 0.
    m_count = failed ? 0 : records;
    m_entriesLeftOut = m_entriesLeftOut && !failed;
}

ConversionList ConversionList::read(const QString &directory)
{
    return ConversionList(DataFileReader::open(directory, FileName));
}

QString ConversionList::field(int index, Field field) const
{
    if (index < 0 || index >= m_count)
        return {};
    return m_file.text(index * FieldCount + field);
}

Decimal ConversionList::factor(int index) const
{
    return lireDecimalPoint(field(index, FactorText)).value_or(Decimal());
}
