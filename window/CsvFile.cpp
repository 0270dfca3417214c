// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CsvFile.h"

#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace vadorim {

namespace {

[[noreturn]] void fail(const QString &path, const QString &why)
{
    throw OutputError(path.toStdString(), why.toStdString());
}

[[noreturn]] void failWithErrno(const QString &path)
{
    fail(path, QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

void writeCsvFile(const QString &path, const CsvDialect &dialect, const std::function<void(CsvOutput &out)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    // The writer works on a C stream of its own over the temporary file; the
    // save file only puts it in place (or throws it away when this throws).
    const int descriptor = ::dup(file.handle());
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> stream(descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb"),
                                                            &std::fclose);
    if (!stream) {
        const int error = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        errno = error;
        failWithErrno(path);
    }
    {
        CsvOutput out(stream.get(), path.toStdString(), dialect);
        write(out);
        out.flush();
    }
    if (std::fclose(stream.release()) != 0)
        failWithErrno(path);
    if (!file.commit())
        fail(path, file.errorString());
}

}  // namespace vadorim
