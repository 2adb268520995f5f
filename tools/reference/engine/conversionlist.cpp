#include "tools/reference/engine/conversionlist.h"

ConversionList::ConversionList(DataFile file)
    : m_file(std::move(file))
{
    qsizetype position = 0;
    int linesRead = 0;
    while (!m_file.atEnd(position)) {
        if (linesRead >= DataFile::MaxLines) {
            m_entriesLeftOut = true;
            break;
        }
        const DataFile::Line first = m_file.lineAt(position);
        position = first.next;
        ++linesRead;
        if (m_file.startsWith(first, '#'))
            continue;
        int lines = 1;
        while (lines < FieldCount && !m_file.atEnd(position)) {
            position = m_file.lineAt(position).next;
            ++lines;
        }
        linesRead += lines - 1;
        if (lines < FieldCount)
            continue;
        if (m_records.size() == size_t(DataFile::MaxEntries)) {
            m_entriesLeftOut = true;
            break;
        }
        m_records.push_back(first.start);
    }
}

ConversionList ConversionList::read(const QString &directory)
{
    return ConversionList(DataFile::read(directory, FileName));
}

QString ConversionList::field(int index, Field field) const
{
    DataFile::Line line = m_file.lineAt(m_records.at(size_t(index)));
    for (int i = 0; i < field; ++i)
        line = m_file.lineAt(line.next);
    return m_file.text(line);
}

Decimal ConversionList::factor(int index) const
{
    return lireDecimalPoint(field(index, FactorText)).value_or(Decimal());
}
