#pragma once
// The online-update dialog: fetches the results page that serves the active
// play, lists the draws that follow the last stored one and, once the user
// agrees, stores them.

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QRadioButton;
class PageFetch;
class XpCmdButton;

class frmUpgrade : public QDialog
{
    Q_OBJECT
public:
    explicit frmUpgrade(QWidget* parent = nullptr);
    ~frmUpgrade() override;

    void command1_Click();
    // Scans the page for the draws after the play's last one, lists them and
    // stores them on confirmation.
    void UpdateDraws(const QString& page, const QString& play);
    // Look-up on the 3D page the selected option stands for.
    QString Get3DData(const QString& issue, const QString& page) const;
    // Look-up on the pick-3 page; cleans `page` in place.
    QString GetData(const QString& issue, QString& page) const;
    void Inet1_StateChanged(int state);

    // Refused while an update runs.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QRadioButton* m_opAddress[2] = {};
    XpCmdButton* command1 = nullptr;
    XpCmdButton* command3 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Picture1 = nullptr;
    PageFetch* Inet1 = nullptr;
};
