#include "tools/reference/engine/dopinglist.h"

DopingList::DopingList(DataFile file)
    : m_file(std::move(file))
{
    qsizetype position = 0;
    int lines = 0;
    const auto skipLine = [&] {
        if (!m_file.atEnd(position)) {
            position = m_file.lineAt(position).next;
            ++lines;
        }
    };
    while (!m_file.atEnd(position)) {
        if (lines >= DataFile::MaxLines) {
            m_entriesLeftOut = true;
            break;
        }
        const DataFile::Line line = m_file.lineAt(position);
        position = line.next;
        ++lines;
        if (m_file.startsWith(line, '#'))
            continue;
        if (m_file.startsWith(line, UpdateMark)) {
            m_update = line.start;
        } else if (m_entries.size() == size_t(DataFile::MaxEntries)) {
            m_entriesLeftOut = true;
            break;
        } else {
            m_entries.push_back(line.start);
        }
        skipLine();
    }
}

DopingList DopingList::read(const QString &directory)
{
    return DopingList(DataFile::read(directory, FileName));
}

QString DopingList::medicine(int index) const
{
    return m_file.text(m_file.lineAt(m_entries.at(size_t(index))));
}

QString DopingList::substances(int index) const
{
    if (substancesMissing(index))
        return {};
    return m_file.text(m_file.lineAt(m_file.lineAt(m_entries.at(size_t(index))).next));
}

bool DopingList::substancesMissing(int index) const
{
    return m_file.atEnd(m_file.lineAt(m_entries.at(size_t(index))).next);
}

QString DopingList::substancesShown(int index) const
{
    return substancesMissing(index) ? SubstancesMissing : substancesText(substances(index));
}

std::optional<QString> DopingList::update() const
{
    if (!m_update)
        return std::nullopt;
    return m_file.text(m_file.lineAt(*m_update));
}

QString substancesText(const QString &substances)
{
    QString text = substances;
    text.replace(QLatin1Char(';'), QLatin1Char('\n'));
    return text;
}
