#pragma once

#include <QString>

// What a result means and where its formula comes from, in the words a window, a summary or a
// printed sheet shows. The engines give the texts; the windows only place them.

// The meaning of one result, after one named reference. The reference is always said: a
// physician reading « surpoids » must know whose classes decided it.
struct Reading
{
    QString text;      // « surpoids », « G3a : légèrement à modérément diminué »
    QString reference; // « OMS 2000 », « KDIGO 2024 »
    // What the value alone does not allow to say, where that matters; empty otherwise.
    QString note;

    // « surpoids (OMS 2000) »
    QString withReference() const;

    friend bool operator==(const Reading &, const Reading &) = default;
};

// One formula of a tool and where it was published.
struct Source
{
    QString formula;  // « Indice de masse corporelle »
    QString citation; // authors, journal, year; the DOI where the paper has one
    // The form this program computes, where several published forms exist; empty when the
    // program computes the one published form.
    QString variant;
    // Where the formula does not hold, where that matters; empty otherwise.
    QString limits;

    friend bool operator==(const Source &, const Source &) = default;
};
