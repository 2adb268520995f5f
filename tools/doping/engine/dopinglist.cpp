#include "tools/doping/engine/dopinglist.h"

#include <algorithm>
#include <iterator>

DopingList::DopingList(DataFileReader reader)
{
    readEntries(reader);
    const bool failed = reader.failed();
    m_file = reader.finish();
    if (failed) {
        m_entries.clear();
        m_update.reset();
        m_entriesLeftOut = false;
    }
}

void DopingList::readEntries(DataFileReader &reader)
{
    const DataFile &file = reader.file();
    // Without a byte-order mark the file reads as UTF-8 until a byte proves it Windows-1252,
    // where "Mise à Jour" is written otherwise: an update line found meanwhile is a medicine
    // then, and the line after it, kept for that case, its substances.
    bool utf8Assumed = true;
    std::vector<int> utf8Updates;
    // Once the encoding is known, those lines are put right; whether the list takes more.
    const auto settleNow = [&] {
        utf8Assumed = false;
        if (file.encoding() != DataFile::Encoding::Windows1252 || utf8Updates.empty())
            return true;
        m_update.reset();
        std::vector<int> medicines;
        for (const int line : utf8Updates) {
            if (file.startsWith(line, UpdateMark))
                m_update = line;
            else
                medicines.push_back(line);
        }
        std::vector<int> entries;
        entries.reserve(m_entries.size() + medicines.size());
        std::merge(m_entries.begin(), m_entries.end(), medicines.begin(), medicines.end(),
                   std::back_inserter(entries));
        m_entries = std::move(entries);
        if (m_entries.size() <= size_t(DataFile::MaxEntries))
            return true;
        m_entries.resize(size_t(DataFile::MaxEntries));
        m_entriesLeftOut = true;
        reader.dropLines(m_entries.back() + 2);
        return false;
    };

    const auto settle = [&] { return !utf8Assumed || !reader.encodingSettled() || settleNow(); };

    int lines = 0;
    for (;;) {
        const bool more = !reader.atEnd();
        if (!settle() || !more)
            return;
        if (lines >= DataFile::MaxLines) {
            m_entriesLeftOut = true;
            return;
        }
        const int line = reader.readLine();
        ++lines;
        if (!settle())
            return;
        if (file.startsWith(line, '#')) {
            reader.dropLines(line);
            continue;
        }
        const bool update = file.startsWith(line, UpdateMark);
        if (!update && m_entries.size() == size_t(DataFile::MaxEntries)) {
            m_entriesLeftOut = true;
            reader.dropLines(line);
            return;
        }
        if (update) {
            m_update = line;
            if (utf8Assumed)
                utf8Updates.push_back(line);
        } else {
            m_entries.push_back(line);
        }
        // The entry's second line: a medicine's substances; after an update line, nothing kept
        // unless the update line may yet prove a medicine.
        const bool keepSecond = !update || utf8Assumed;
        if (!reader.atEnd()) {
            const int second = reader.readLine();
            ++lines;
            if (!keepSecond)
                reader.dropLines(second);
        }
        if (!settle())
            return;
    }
}

DopingList DopingList::read(const QString &directory)
{
    return DopingList(DataFileReader::open(directory, FileName));
}

QString DopingList::medicine(int index) const
{
    return m_file.text(m_entries.at(size_t(index)));
}

QString DopingList::substances(int index) const
{
    if (substancesMissing(index))
        return {};
    return m_file.text(m_entries.at(size_t(index)) + 1);
}

bool DopingList::substancesMissing(int index) const
{
    // Only a medicine on the very last line of the file has no line kept after it.
    return m_entries.at(size_t(index)) + 1 >= m_file.lineCount();
}

QString DopingList::substancesShown(int index) const
{
    return substancesMissing(index) ? SubstancesMissing : substancesText(substances(index));
}

std::optional<QString> DopingList::update() const
{
    if (!m_update)
        return std::nullopt;
    return m_file.text(*m_update);
}

QString substancesText(const QString &substances)
{
    QString text = substances;
    text.replace(QLatin1Char(';'), QLatin1Char('\n'));
    return text;
}
