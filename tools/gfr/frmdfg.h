#pragma once

#include "forms/childwindow.h"
#include "tools/gfr/engine/filtration.h"

#include <array>
#include <optional>

class ExplanationWindows;
class MessageLine;
class QLineEdit;
class QRadioButton;

// The glomerular filtration rate by the CKD-EPI 2009 and 2021 equations, with the stage of
// each, recomputed at every keystroke and every option change.
class FrmDFG : public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmDFG(ExplanationWindows &explanations, QWidget *parent = nullptr);

    // The estimates the window shows; none while it shows none.
    const std::optional<gfr::Estimates> &estimates() const { return m_estimates; }

    std::optional<Summary> summary() const override;

private:
    void recalculate();
    gfr::CreatinineUnit unit() const;

    ExplanationWindows &m_explanations;
    std::array<QLineEdit *, 2> m_fields{};
    QRadioButton *m_micromolesOption = nullptr;
    QRadioButton *m_manOption = nullptr;
    std::array<QLineEdit *, 2> m_rateBoxes{};
    std::array<QLineEdit *, 2> m_stageBoxes{};
    MessageLine *m_message = nullptr;
    std::optional<gfr::Estimates> m_estimates;
};
