// A text label that opens a web address in the browser: blue, bold and underlined, italic
// while the mouse is over it.
#pragma once

#include "ClickTracker.h"

#include <QLabel>
#include <QString>

class THyperLink : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ url WRITE setUrl)

public:
    explicit THyperLink(QWidget *parent = nullptr);
    explicit THyperLink(const QString &caption, QWidget *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }

    // Opens URL through the shell; without URL runs the clicked handlers, or reports that there
    // is no address when nothing is connected.
    void click();

signals:
    // Only emitted when URL is empty.
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setItalic(bool italic);

    QString m_url;
    ClickTracker m_click;
};
