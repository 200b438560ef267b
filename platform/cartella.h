#pragma once
// The program folder: where the program reads its language files, sounds,
// help document and LangSetting.ini.
#include <QString>

QString CartellaProgramma();
// Tests point the program at a folder of their own; an empty text restores
// the executable's folder.
void ImpostaCartellaProgramma(const QString &cartella);
// CartellaProgramma() + "/" + nome
QString PercorsoNelProgramma(const QString &nome);
