#include "ui/tile_sheet.h"

#include <QFile>

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace tumblo {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

// A folder of that name opens fine here but is no picture file at all.
FileHandle openRegularFile(const char* name) {
    FileHandle file(std::fopen(name, "rb"));
    struct stat info {};
    if (file && (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode))) {
        file.reset();
    }
    return file;
}

} // namespace

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

TileSheet loadTileSheet(const QString& path) {
    TileSheet sheet;
    const FileHandle file = openRegularFile(QFile::encodeName(path).constData());
    if (!file) {
        sheet.error = errorBoxText(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(path));
        return sheet;
    }
    const JpegDecodeResult decoded = decodeJpeg(file.get());
    if (!decoded.ok()) {
        sheet.error = errorBoxText(QStringLiteral("JPEG error #%1").arg(decoded.error));
        return sheet;
    }
    sheet.Tiles = toImage(decoded.picture);
    return sheet;
}

} // namespace tumblo
