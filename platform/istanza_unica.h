#pragma once
// Tells whether another instance of the program is already running: the first
// instance holds a lock file for its whole life. A lock left by a program that
// died is taken over, so a crash never blocks the next start.
#include <QString>
#include <memory>

class QLockFile;

class IstanzaUnica {
public:
    // chiave names the lock; the default is one per user.
    explicit IstanzaUnica(const QString &percorsoBlocco = QString());
    ~IstanzaUnica();
    // True when this instance is the only one (it then holds the lock).
    bool prima();
    static QString percorsoPredefinito();

private:
    std::unique_ptr<QLockFile> m_blocco;
    bool m_tenuto = false;
};
