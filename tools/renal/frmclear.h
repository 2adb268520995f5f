#pragma once

#include "forms/childwindow.h"
#include "tools/renal/engine/clearance.h"

#include <array>

class ExplanationWindows;
class QLineEdit;
class QRadioButton;

// Creatinine clearance after Cockcroft and Gault, recomputed at every keystroke and every sex
// click.
class FrmClear : public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmClear(ExplanationWindows &explanations, QWidget *parent = nullptr);

    std::optional<Summary> summary() const override;

private:
    void recalculate();

    ExplanationWindows &m_explanations;
    std::array<QLineEdit *, 3> m_fields{};
    QRadioButton *m_manOption = nullptr;
    QLineEdit *m_clearanceBox = nullptr;
    ClearanceInputs m_inputs;
    // The last computation: what the weight and creatinine fields hold, and the clearance of
    // the values now in the window, if they give one.
    ClearanceTyped m_typed;
    std::optional<Decimal> m_clearance;
};
