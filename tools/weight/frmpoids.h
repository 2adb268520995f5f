#pragma once

#include "engine/reading.h"
#include "forms/childwindow.h"
#include "tools/weight/engine/weightfields.h"

#include <array>

class ExplanationWindows;
class MessageLine;
class QLineEdit;
class QRadioButton;

// Ideal weight after Lorentz and after Creff, body mass index and waist-to-hip ratio, all four
// recomputed at every keystroke and every sex click. A result shows only while the values it
// comes from are in the fields and within their ranges; a field that cannot be used is told in
// the message line.
class FrmPoids : public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmPoids(ExplanationWindows &explanations, QWidget *parent = nullptr);

    std::optional<Summary> summary() const override;

private:
    void recalculate();

    ExplanationWindows &m_explanations;
    std::array<QLineEdit *, 5> m_fields{};
    QRadioButton *m_manOption = nullptr;
    QLineEdit *m_lorentzBox = nullptr;
    QLineEdit *m_creffBox = nullptr;
    QLineEdit *m_bmiBox = nullptr;
    QLineEdit *m_waistHipBox = nullptr;
    MessageLine *m_message = nullptr;
    bool m_homme = false;
    // The last computation: what the fields gave, the indices shown and what the body mass
    // index and the waist-to-hip ratio mean.
    WeightEntry m_entry;
    WeightResults m_results;
    std::optional<Reading> m_bmiReading;
    std::optional<Reading> m_waistHipReading;
};
