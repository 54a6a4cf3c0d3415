// The one error that the package reader, its path lookups and the package writer raise.
#pragma once

#include <QString>
#include <stdexcept>

class PackageError : public std::runtime_error
{
public:
    explicit PackageError(const QString &message);

    QString message() const { return m_message; }

private:
    QString m_message;
};
