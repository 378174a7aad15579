#pragma once

#include <QLineEdit>

namespace qelvaran::ui {

// An entry box of the date: reports each time it receives the focus, keeps its selection
// visible without the focus, and can be marked as the cause of an invalid date.
class EntryBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit EntryBox(QWidget* parent);

    void setFaultMarked(bool marked);
    bool isFaultMarked() const { return m_faultMarked; }

  Q_SIGNALS:
    void gotFocus();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool m_faultMarked = false;
};

}  // namespace qelvaran::ui
