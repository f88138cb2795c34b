#pragma once

#include "about/about_texts.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace tumblo {

class BevelPanel;

// Hands an address to the desktop's web browser; the result does not matter.
using UrlOpener = std::function<void(const QUrl&)>;
void openWithDesktop(const QUrl& url);

// The About box: the product's picture and information, a button that opens
// the maker's web site, and OK. Created once, hidden, and shown modally as
// often as asked; closing only hides it.
class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    inline static const QString WebAddress = QString::fromUtf8(WebAddressText.data());

    // `today` gives the year of the copyright line, fixed for the box's life.
    explicit TAboutBox(QWidget* parent = nullptr, QDate today = QDate::currentDate(),
                       UrlOpener openUrl = openWithDesktop);

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildPanel();
    void FormCreate(QDate today);
    void BitBtnXP1Click();
    void centreOnActiveScreen();

    UrlOpener openUrl_;
    bool placed_ = false;

    BevelPanel* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtnXP1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace tumblo
