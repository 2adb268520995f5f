#pragma once

#include "engine/numbers.h"
#include "engine/reading.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// What a tool window reports for the patient record: the tool's name, then its lines (the values
// the computation used, then each result with its unit or scale). The date goes on the first
// line when the summary is written out, always as a French record writes it (24/12/2026), since
// the record is French whatever the desktop's regional settings.
struct Summary
{
    QString title;
    QStringList lines;

    friend bool operator==(const Summary &, const Summary &) = default;
};

// The summary as plain text: "title - date", then one line each, joined by line feeds. The title
// and the date are joined by a plain hyphen: older record software reads the clipboard's
// Latin-1 text, in which a dash becomes « ? ».
QString summaryText(const Summary &summary, const QDate &date);
// The same lines as a small HTML fragment for editors that take it: the first line in bold,
// the others after line breaks, every text escaped (names typed by the user go in as typed).
QString summaryHtml(const Summary &summary, const QDate &date);

// The pieces every tool writes its lines with, so that all reports read alike, in French: a
// decimal comma, and a non-breaking space before a colon, so that a pasted line never breaks
// in front of it.
namespace summary {

// The space French puts before : ; ? ! and inside « », which no line may break at.
inline constexpr QChar Space(0x00A0);

// A fixed text of the program (a caption, a question) with that space before : ; ? ! and
// inside « » where it has a plain one.
QString typography(QString text);

// "Homme" or "Femme".
QString sexe(bool homme);
// A number with the decimal comma: "72,5", "-1,6", "0,73".
QString number(Decimal value);
// A number as a window shows it (" 57.5", "8,2"), with the decimal comma and without the space
// a result box keeps for the sign.
QString number(const QString &shown);
// A value and its unit or scale: "60 kg", "7 / 11"; a value without unit stays alone. The value
// goes in as given, the space a result box keeps for the sign taken off.
QString quantity(const QString &value, const QString &unit = {});
// A named value: "Clearance : 36,93 ml/min" (the value as given, see quantity()).
QString line(const QString &name, const QString &value, const QString &unit = {});
// A value the computation did not take as typed: nothing when both are the same number,
// otherwise " (82,4 saisi, arrondi à l'entier)" with the reason given.
QString readAs(Decimal used, Decimal typed, const QString &how);

// A result's line with its reading after a comma: « Indice de masse corporelle : 27,68 kg/m²,
// surpoids (OMS 2000) »; the line alone when there is no reading.
QString withReading(const QString &resultLine, const std::optional<Reading> &reading);

// The lines that end a summary: where each formula comes from, « Sources : Lorentz, forme … ;
// … », then, where some formula has limits, « Limites : … ».
QStringList sourceLines(const QList<Source> &sources);

} // namespace summary
