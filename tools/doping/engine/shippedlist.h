#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The list that came with the program and waits beside the one in use, when an update kept a
// list the user had edited. The Windows installer puts it in the program's folder under
// besideName() ("DOPAGE (nouvelle liste).TXT" beside "DOPAGE.TXT": the same first word, so that
// Explorer shows the two side by side, and still a text file that Notepad opens); the Debian
// package's dpkg keeps it as "DOPAGE.TXT.dpkg-dist" beside the real file in /etc/norvane, which
// the program's folder links to. The program never reads it as its list.
namespace shippedlist {

// "DOPAGE.TXT" -> "DOPAGE (nouvelle liste).TXT", "Conv.txt" -> "Conv (nouvelle liste).txt".
QString besideName(const QString &listName);

// A month and a year read from an update line such as "Mise à Jour :  Décembre 2026".
struct ListDate
{
    int year = 0;
    int month = 0; // 1 to 12; 0 when the line gives the year alone

    // Whether this date is known to come after the other one: a later year, or the same year and
    // a later month when both give theirs.
    bool isLaterThan(const ListDate &other) const;
};

// The date an update line gives: a French month name (accents and case ignored) and a year of
// four digits, or of two after the month ("Décembre 96" is 1996, "Mars 27" 2027), or a year
// alone. nullopt when the line holds no year, or more than one month or year, since then which
// one dates the list is a guess.
std::optional<ListDate> listDate(QStringView updateLine);

// The date part of an update line, as the window shows it: "Mise à Jour :  Décembre 2026" gives
// "Décembre 2026".
QString datePart(const QString &updateLine);

// What is known of the list beside the one in use.
struct Beside
{
    QString path;                  // as the user finds it, in the system's own separators
    std::optional<QString> update; // its update line, if it has one
    bool knownNewer = false;       // its date is known to be later than the list in use's
};

// The file beside the list of that name in the folder, found without reading it, or nullopt.
// The list in use is found as the program finds it (the case of the name ignored) and followed to
// the file it links to: dpkg keeps its copy beside that file.
std::optional<QString> besidePath(const QString &directory, const QString &listName);

// Whether an update line beside is known to be later than the one in use: only when both give a
// date.
bool knownLater(const std::optional<QString> &beside, const std::optional<QString> &inUse);

// The doping list beside DOPAGE.TXT in the folder, if there is one, compared with the update line
// of the list in use.
std::optional<Beside> besideDopingList(const QString &directory,
                                       const std::optional<QString> &inUseUpdate);

// What the window says of it, on its own line: "Une liste plus récente (Mars 2027), livrée avec
// Norvane, est à côté de la vôtre : C:\...\DOPAGE (nouvelle liste).TXT" when its date is known to
// be later, otherwise only that the list that came with the program is there, with its date if
// it gives one.
QString besideMessage(const Beside &beside);

// What the instructions add, first: the list in use stays the one the program reads, and how to
// take the one beside.
QString besideInstructions(const QString &listName);

} // namespace shippedlist
