#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace arkivo::controls {
class ColorGroupBox;
class KamButton;
} // namespace arkivo::controls
namespace arkivo::settings {
class FormStorage;
}
namespace arkivo::calculators {
class FramePanel;
class ToolbarButton;
} // namespace arkivo::calculators

// The fuel calculator "Polttoainelaskin": consumption in litres per 100 km
// from a driven distance and the litres filled, and the fuel cost of a trip.
// Every request opens one more of these windows; each is deleted when closed.
class TPolttoaine : public QWidget {
    Q_OBJECT
public:
    explicit TPolttoaine(QWidget* parent = nullptr);
    ~TPolttoaine() override;

    QLineEdit* Ajettu = nullptr;
    QLineEdit* Tankattu = nullptr;
    QLineEdit* Ajomatka = nullptr;
    QLineEdit* Litrat = nullptr;
    QLineEdit* Litrahinta = nullptr;
    QLabel* Kulutus = nullptr;
    QLabel* Hinta = nullptr;
    arkivo::controls::KamButton* KamButton1 = nullptr;
    arkivo::controls::KamButton* KamButton4 = nullptr;

    void KamButton2Click();
    void KamButton4Click();
    void SpeedButton2Click();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();

    arkivo::settings::FormStorage* FormStorage1 = nullptr;
    arkivo::calculators::FramePanel* Panel1 = nullptr;
    arkivo::controls::ColorGroupBox* GroupBox1 = nullptr;
    arkivo::controls::ColorGroupBox* GroupBox2 = nullptr;
    arkivo::calculators::ToolbarButton* SpeedButton1 = nullptr;
    arkivo::calculators::ToolbarButton* SpeedButton2 = nullptr;
};
