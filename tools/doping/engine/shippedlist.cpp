/*
 * Finds the doping list delivered beside the one in use, dates both from their update lines and
 * words the message about it. besideDopingList leads: besidePath locates the file, DopingList
 * reads its update line, and knownLater compares the two lines through listDate. besideMessage
 * then turns the resulting Beside into text, while besideInstructions needs only a file name. The
 * functions share no changing state, and a missing file or date comes back as nullopt or false.
 */
#include "tools/doping/engine/shippedlist.h"

#include "engine/programdir.h"
#include "tools/doping/engine/dopinglist.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace shippedlist {

namespace {

// What dpkg names the package's copy of a configuration file that the user had edited and kept.
const QString DpkgKept = QStringLiteral(".dpkg-dist");

// Spelt as plainWord returns them; the position gives the month number, index 0 being month 1.
constexpr std::array<const char *, 12> Months = {
    "janvier", "fevrier", "mars",      "avril",   "mai",      "juin",
    "juillet", "aout",    "septembre", "octobre", "novembre", "decembre",
};

// The word in lower case without its accents: "Décembre" and "DECEMBRE" read alike.
QString plainWord(const QString &word)
{
    QString plain;
    // Form D splits an accented letter into its base letter and a combining mark, so dropping the
    // marks turns "é" into "e".
    for (const QChar c : word.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c.toLower());
    }
    return plain;
}

// The whole name must match: an abbreviation such as "déc" gives 0, as does a word that is no
// month.
int monthOf(const QString &word)
{
    const QString plain = plainWord(word);
    for (size_t i = 0; i < Months.size(); ++i) {
        if (plain == QLatin1String(Months[i]))
            return int(i) + 1;
    }
    return 0;
}

std::optional<QString> regularFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return QDir::toNativeSeparators(info.absoluteFilePath());
}

} // namespace

QString besideName(const QString &listName)
{
    const qsizetype dot = listName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? listName : listName.left(dot);
    const QString extension = dot < 0 ? QString() : listName.mid(dot);
    return stem + QStringLiteral(" (nouvelle liste)") + extension;
}

// A line without the mark comes back whole, with only its white space tidied.
QString datePart(const QString &updateLine)
{
    QString date = updateLine.simplified();
    if (date.startsWith(DopingList::UpdateMark, Qt::CaseInsensitive)) {
        date.remove(0, DopingList::UpdateMark.size());
        while (date.startsWith(QLatin1Char(':')) || date.startsWith(QLatin1Char(' ')))
            date.remove(0, 1);
    }
    return date;
}

bool ListDate::isLaterThan(const ListDate &other) const
{
    if (year != other.year)
        return year > other.year;
    // In the same year, a month missing on either side gives false both ways: neither date is then
    // known to be later.
    return month != 0 && other.month != 0 && month > other.month;
}

std::optional<ListDate> listDate(QStringView updateLine)
{
    // The words and numbers of the line, in order.
    QStringList tokens;
    QString token;
    const auto endToken = [&] {
        if (!token.isEmpty())
            tokens.append(token);
        token.clear();
    };
    for (const QChar c : updateLine) {
        // A token only takes characters of its own kind, so "Mars27" splits into "Mars" and "27".
        const bool sameKind = !token.isEmpty() && (token.front().isDigit() == c.isDigit());
        if (c.isLetter() || c.isMark() || c.isDigit()) {
            if (!sameKind)
                endToken();
            token.append(c);
        } else {
            endToken();
        }
    }
    // A token is closed by the character after it, so the last one has to be closed here.
    endToken();

    std::optional<int> month;
    std::optional<int> year;
    int months = 0;
    int years = 0;
    bool afterMonth = false;
    for (const QString &t : std::as_const(tokens)) {
        const bool digits = t.front().isDigit();
        if (!digits) {
            const int m = monthOf(t);
            if (m != 0) {
                month = m;
                ++months;
            }
            // A word that is no month clears the flag too: in "Mars du 27", 27 is not taken as a
            // year.
            afterMonth = m != 0;
            continue;
        }
        // A two-digit number is a year only right after a month: elsewhere it may be a day.
        if (t.size() == 4) {
            year = t.toInt();
            ++years;
        } else if (t.size() == 2 && afterMonth) {
            const int yy = t.toInt();
            // The century turns at 50: 50 gives 1950 and 49 gives 2049.
            year = yy >= 50 ? 1900 + yy : 2000 + yy;
            ++years;
        }
        afterMonth = false;
    }
    // "15 Mars 2027" passes with one month and one year; "Mars 2026 - Avril 2027" counts two of
    // each and is refused. The test on years also guarantees that year is set below.
    if (years != 1 || months > 1)
        return std::nullopt;
    return ListDate{*year, month.value_or(0)};
}

std::optional<QString> besidePath(const QString &directory, const QString &listName)
{
    if (const std::optional<QString> installed = findFileNoCase(directory, besideName(listName))) {
        if (const std::optional<QString> file = regularFile(*installed))
            return file;
    }
    const std::optional<QString> inUse = findFileNoCase(directory, listName);
    if (!inUse)
        return std::nullopt;
    const QString target = QFileInfo(*inUse).canonicalFilePath();
    // The path is empty when the link leads nowhere; adding the suffix to it would look for a bare
    // ".dpkg-dist" in the current folder.
    if (target.isEmpty())
        return std::nullopt;
    return regularFile(target + DpkgKept);
}

bool knownLater(const std::optional<QString> &beside, const std::optional<QString> &inUse)
{
    if (!beside || !inUse)
        return false;
    const std::optional<ListDate> besideDate = listDate(*beside);
    const std::optional<ListDate> inUseDate = listDate(*inUse);
    return besideDate && inUseDate && besideDate->isLaterThan(*inUseDate);
}

std::optional<Beside> besideDopingList(const QString &directory,
                                       const std::optional<QString> &inUseUpdate)
{
    const std::optional<QString> path = besidePath(directory, DopingList::FileName);
    if (!path)
        return std::nullopt;
    // The folder is taken from the path found, since dpkg's copy may lie outside directory when
    // the list is a link.
    const QFileInfo file(*path);
    const DopingList list(DataFileReader::open(file.absolutePath(), file.fileName()));
    Beside beside{*path, list.update(), false};
    beside.knownNewer = knownLater(beside.update, inUseUpdate);
    return beside;
}

QString besideMessage(const Beside &beside)
{
    const QString date = beside.update ? datePart(*beside.update) : QString();
    if (beside.knownNewer) {
        return QStringLiteral("Une liste plus récente (%1), livrée avec Norvane, est à côté de "
                              "la vôtre\u00a0: %2")
            .arg(date, beside.path);
    }
    // An update line with nothing after its mark leaves date empty, and the message then goes
    // without the brackets.
    if (!date.isEmpty()) {
        return QStringLiteral("La liste livrée avec Norvane (%1) est à côté de la vôtre\u00a0: %2")
            .arg(date, beside.path);
    }
    return QStringLiteral("La liste livrée avec Norvane est à côté de la vôtre\u00a0: %1")
        .arg(beside.path);
}

QString besideInstructions(const QString &listName)
{
    return QStringLiteral("Norvane lit toujours votre %1 modifié. Pour prendre la liste livrée, "
                          "recopiez-y vos ajouts et mettez-la à sa place.")
        .arg(listName);
}

} // namespace shippedlist
