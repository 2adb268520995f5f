#pragma once

#include "engine/numbers.h"
#include "forms/childwindow.h"
#include "tools/conversion/engine/conversion.h"
#include "tools/conversion/engine/conversionlist.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class ExplanationWindows;
class MessageLine;
class QLabel;
class QLineEdit;
class QListView;
class QTimer;

// Converts a laboratory value between its mass unit and its molar unit, for a measurement
// picked in the list read from Conv.txt. Enter or an arrow key in one box writes the converted
// value into the other, and an arrow turns between the two boxes to show the direction.
class FrmConv : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr int FrameCount = 5;

    // The data file is looked for in the given folder (the program's own by default).
    explicit FrmConv(ExplanationWindows &explanations, const QString &dataDirectory = {});

    std::optional<Summary> summary() const override;

private:
    // The last conversion written, while both boxes still show it.
    struct Converted
    {
        QString measurement;
        conversion::Direction direction;
        QString typed;
        QString result;
        std::optional<Decimal> typedValue; // as the conversion read it
    };

    void chooseMeasurement();
    void convert(conversion::Direction direction);
    // The converted box says what its value is made of while the summary holds; no box
    // says anything otherwise.
    void showReadings();
    // Shows frame Etape and hides frame Etape - Sens, the one shown before it.
    void AfficherFleche();
    void step();
    QLabel *frame(int index) const;

    std::shared_ptr<const ConversionList> m_list;
    QListView *m_measurements = nullptr;
    QLineEdit *m_massField = nullptr;
    QLineEdit *m_molarField = nullptr;
    QLabel *m_massUnit = nullptr;
    QLabel *m_molarUnit = nullptr;
    MessageLine *m_message = nullptr;
    std::array<QLabel *, FrameCount> m_frames{};
    QTimer *m_timer = nullptr;
    std::optional<Converted> m_converted;

    // The window's own state, under the names it has always had.
    Decimal Facteur;        // molar value = mass value × Facteur
    std::int16_t Etape = 0; // the arrow frame shown last
    std::int16_t Sens = 1;  // +1 while the arrow turns from up to down, -1 back up
};
