#pragma once

#include "datafiles/engine/datafile.h"
#include "datafiles/engine/datafilereader.h"

#include <optional>
#include <vector>

// The medicines of DOPAGE.TXT and the doping substances each contains, in file order.
//
// Where an entry may start, a line is a comment ("#" first), the update line (its first 11
// characters exactly "Mise à Jour"; the line after it is skipped, whatever it holds), or else
// the name of a medicine, whose next line lists its substances. Only that first line of an
// entry is looked at: the second is taken as it is, even if it begins with "#". The list stops
// at DataFile::MaxEntries medicines or after DataFile::MaxLines lines (an entry is never cut in
// two): the rest of the file, update lines included, is not read. Only the medicines, their
// substances and the update lines are kept of the file.
class DopingList
{
public:
    static inline const QString FileName = QStringLiteral("DOPAGE.TXT");
    static inline const QString UpdateMark = QStringLiteral("Mise à Jour");
    // What txtSubst says for a medicine on the very last line of the file: an empty box would
    // read as "no doping substance".
    static inline const QString SubstancesMissing = QStringLiteral(
        "La ligne des substances de ce médicament manque dans DOPAGE.TXT.");

    DopingList() = default;
    explicit DopingList(DataFileReader reader);
    // DOPAGE.TXT from the folder; an empty list when it is missing or unreadable.
    static DopingList read(const QString &directory);

    int count() const { return int(m_entries.size()); }
    QString medicine(int index) const;
    // The substances line as it is in the file, ";" separators included. A medicine on the very
    // last line of the file has none (the file was cut short): its substances are empty.
    QString substances(int index) const;
    bool substancesMissing(int index) const;
    // What txtSubst shows for the medicine: one substance per line, or SubstancesMissing.
    QString substancesShown(int index) const;
    // Whether the list stopped at a limit with more of the file left unread.
    bool entriesLeftOut() const { return m_entriesLeftOut; }
    // The last update line of the file, if any.
    std::optional<QString> update() const;

private:
    void readEntries(DataFileReader &reader);

    DataFile m_file;
    std::vector<int> m_entries; // each medicine's line; its substances are the next one
    std::optional<int> m_update;
    bool m_entriesLeftOut = false;
};

// What txtSubst shows for a substances line: each ";" becomes a line break, everything else is
// kept, spaces after a ";" included (they begin the next line).
QString substancesText(const QString &substances);
