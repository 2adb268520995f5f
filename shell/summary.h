#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What a tool window reports for the patient record: the tool's name, then its lines (the values
// the computation used, then each result with its unit or scale). The date goes on the first
// line when the summary is written out, in the regional short format.
struct Summary
{
    QString title;
    QStringList lines;

    friend bool operator==(const Summary &, const Summary &) = default;
};

// The summary as plain text: "title — date", then one line each, joined by line feeds.
QString summaryText(const Summary &summary, const QDate &date);
// The same lines as a small HTML fragment for editors that take it: the first line in bold,
// the others after line breaks, every text escaped (names typed by the user go in as typed).
QString summaryHtml(const Summary &summary, const QDate &date);

// The pieces every tool writes its lines with, so that all reports read alike.
namespace summary {

// "Homme" or "Femme".
QString sexe(bool homme);
// A value and its unit or scale: "60 kg", "7 / 11". The value is written as the window shows
// it, without the space a result box keeps for the sign; a value without unit stays alone.
QString quantity(const QString &value, const QString &unit = {});
// A named value: "Clearance : 36.93 ml/min".
QString line(const QString &name, const QString &value, const QString &unit = {});

} // namespace summary
