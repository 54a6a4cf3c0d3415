// The proxy dialog: edits the settings "proxyip" and "proxyport" that the highscore upload uses.
#pragma once

#include <QDialog>
#include <QSpinBox>

class QLabel;
class QLineEdit;
class TKVButton;

// A port field that lets any number be typed and brings it into 1..65534 when it is left;
// an empty or unreadable entry counts as 1.
class TPortSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TPortSpinEdit(QWidget *parent = nullptr);
    // The value the text stands for, brought into the range.
    int portValue() const;
    static int portFromText(const QString &text, int minimum, int maximum);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};

class TformProxy : public QDialog {
    Q_OBJECT
public:
    explicit TformProxy(QWidget *parent = nullptr);

    // Fills the fields from the settings, shows the dialog modally and writes both settings when
    // it closes, however it was closed.
    void ShowModal();
    void setCaptions();

    QLineEdit *eIP = nullptr;
    QLabel *lIP = nullptr;
    TPortSpinEdit *ePort = nullptr;
    QLabel *lPort = nullptr;
    TKVButton *KVButton1 = nullptr;

private:
    void loadSettings();
    void storeSettings();
};
