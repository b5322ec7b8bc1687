#include "wizard/qt/WizardDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <deque>

namespace ostrell::qt {
namespace {

struct Seam {
  std::deque<std::optional<QString>> fileAnswers;
  std::function<void(const QString&)> messageSink;
  QString lastTitle;
  QString lastSuggestedName;
};

Seam& seam() {
  static Seam s;
  return s;
}

std::optional<std::optional<QString>> TakeQueuedAnswer() {
  if (seam().fileAnswers.empty()) return std::nullopt;
  std::optional<QString> answer = seam().fileAnswers.front();
  seam().fileAnswers.pop_front();
  return answer;
}

std::optional<QString> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(path);
}

}  // namespace

void WizardDialogs::ShowMessage(QWidget* parent, const QString& text) {
  if (seam().messageSink) {
    seam().messageSink(text);
    return;
  }
  QMessageBox box(parent);
  box.setWindowTitle(QStringLiteral("Ostrell"));
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

std::optional<QString> WizardDialogs::AskOpenFile(QWidget* parent, const QString& title) {
  seam().lastTitle = title;
  seam().lastSuggestedName.clear();
  if (auto queued = TakeQueuedAnswer()) return *queued;
  return Chosen(QFileDialog::getOpenFileName(parent, title));
}

std::optional<QString> WizardDialogs::AskSaveFile(QWidget* parent, const QString& title,
                                                  const QString& suggestedName) {
  seam().lastTitle = title;
  seam().lastSuggestedName = suggestedName;
  if (auto queued = TakeQueuedAnswer()) return *queued;
  return Chosen(QFileDialog::getSaveFileName(parent, title, suggestedName));
}

void WizardDialogs::setNextFileAnswer(std::optional<QString> answer) {
  seam().fileAnswers.push_back(std::move(answer));
}

void WizardDialogs::setMessageSink(std::function<void(const QString&)> sink) {
  seam().messageSink = std::move(sink);
}

QString WizardDialogs::lastFileDialogTitle() {
  return seam().lastTitle;
}

QString WizardDialogs::lastSuggestedName() {
  return seam().lastSuggestedName;
}

void WizardDialogs::resetTestSeam() {
  seam() = Seam{};
}

}  // namespace ostrell::qt
