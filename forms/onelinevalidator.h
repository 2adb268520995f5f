#pragma once

#include <QValidator>

// Keeps a one-line field on one line, whatever reaches it (a paste, a drop, a text set by the
// program): line breaks and control characters become spaces before the field shows them or
// tells that its text changed.
class OneLineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
