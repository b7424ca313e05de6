#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <string>
#include <string_view>

namespace hq {

// Texts of the core are bytes: file and folder names in the system's encoding (UTF-8),
// report and settings texts single-byte. Shown, either reads right.
inline QString ToQString(std::string_view text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return utf8.hasError() ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                           : s;
}

// A file or folder name as the file system wants it.
inline std::string ToPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// Text for the files the program writes, one byte a character.
inline std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace hq
