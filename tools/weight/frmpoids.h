#pragma once

#include "forms/childwindow.h"
#include "tools/weight/engine/weightindices.h"

#include <array>

class ExplanationWindows;
class QLineEdit;
class QRadioButton;

// Ideal weight after Lorentz and after Creff, body mass index and waist-to-hip ratio, all four
// recomputed at every keystroke and every sex click.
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
    WeightInputs m_inputs;
    // The last computation: what the fields gave and the indices of the values kept.
    WeightReadings m_read;
    WeightResults m_results;
};
