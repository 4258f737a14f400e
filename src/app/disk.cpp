// Reading and writing experiment files. The system's own reasons for a failure are not passed on,
// since they come in the language of the desktop.
#include "app/disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include "app/texts.h"

namespace ferrowen {
namespace {

constexpr int most_links = 128;  // a loop of links ends somewhere
constexpr int most_attempts = 100;

// A new file under a short name, so that it fits wherever the file it replaces fits. It is hidden,
// in case the program dies before it is renamed.
bool OpenBeside(QFile& file, const QDir& folder) {
  for (int attempt = 0; attempt < most_attempts; ++attempt) {
    const quint32 tag = QRandomGenerator::global()->generate();
    file.setFileName(folder.filePath(QStringLiteral(".ferrowen-%1").arg(tag, 8, 16, QChar('0'))));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
    if (!file.exists()) return false;
  }
  return false;
}

bool SyncToDisk(const QFile& file) {
#ifdef Q_OS_WIN
  return _commit(file.handle()) == 0;
#else
  return fsync(file.handle()) == 0;
#endif
}

}  // namespace

// Where the system puts no limit, or will not say, the rename in SaveExperiment tells.
bool IsNameTooLong(const QString& path) {
#ifdef Q_OS_UNIX
  const QFileInfo info(path);
  const long most = pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
  return most > 0 && QFile::encodeName(info.fileName()).size() > most;
#else
  Q_UNUSED(path);
  return false;
#endif
}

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

// The new file is written and synced beside the old one, then renamed over it in one step.
void SaveExperiment(const Experiment& experiment, const QString& path, std::string_view password) {
  const std::string bytes = EncodeExperimentFile(experiment, password);
  QFileInfo target(path);
  // A link stays a link, and the file it leads to is replaced.
  for (int depth = 0; target.isSymLink() && depth < most_links; ++depth) {
    target.setFile(target.symLinkTarget());
  }
  if (!target.dir().exists()) throw FileError(texts::no_such_folder);
  if (IsNameTooLong(target.filePath())) throw FileError(texts::name_too_long);
  if (target.exists() && (!target.isFile() || !target.isWritable())) {
    throw FileError(texts::not_writable);
  }

  QFile file;
  if (!OpenBeside(file, target.dir())) throw FileError(texts::not_writable);
  // Not file.remove(), which keeps the file if closing it fails as the write did.
  auto remove = qScopeGuard([&] {
    file.close();
    QFile::remove(file.fileName());
  });
  if (target.exists()) file.setPermissions(target.permissions());
  // close() flushes too, but would not notice if that failed.
  if (file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) || !file.flush() ||
      !SyncToDisk(file)) {
    throw FileError(texts::write_failed);
  }
  file.close();
  std::error_code error;
  std::filesystem::rename(file.filesystemFileName(), target.filesystemFilePath(), error);
  if (error == std::errc::filename_too_long) throw FileError(texts::name_too_long);
  if (error) throw FileError(texts::write_failed);
  remove.dismiss();
}

}  // namespace ferrowen
