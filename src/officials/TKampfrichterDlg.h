#pragma once

#include <QDialog>
#include <string>
#include <vector>

class TKampfrichterDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TKampfrichterDlg(QWidget* parent = nullptr);
  void Scalieren();

};
