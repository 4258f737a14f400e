// Reading and writing experiment files. The system's own reasons for a failure are not passed on,
// since they come in the language of the desktop.
#include "app/disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/texts.h"

namespace ferrowen {

Experiment LoadExperiment(const QString& path, std::string_view password) {
  const QFileInfo info(path);
  if (!info.exists()) throw FileError(texts::no_such_file);
  if (!info.isFile()) throw FileError(texts::not_a_file);

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileError(texts::read_failed);
  const QByteArray bytes = file.read(max_file_size + 1);
  if (file.error() != QFile::NoError) throw FileError(texts::read_failed);
  return DecodeExperimentFile(bytes.toStdString(), password);
}

void SaveExperiment(const Experiment& experiment, const QString& path, std::string_view password) {
  const std::string bytes = EncodeExperimentFile(experiment, password);
  if (!QFileInfo(path).dir().exists()) throw FileError(texts::no_such_folder);

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw FileError(texts::not_writable);
  // commit() flushes too, but would not notice if that failed.
  if (file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) || !file.flush() ||
      !file.commit()) {
    throw FileError(texts::write_failed);
  }
}

}  // namespace ferrowen
