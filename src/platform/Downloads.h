// Every download of the program, and the tools and installations it looks for. Downloads go
// through libcurl in this process; nothing is fetched to be run, and the helper tools other
// systems fetched (curl, its TLS libraries) are part of the program.
#pragma once

#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// Fetches the address into the file (a name without folder lands in the data folder); Ok only
// when the complete file arrived with a successful status, else the reason naming the address.
// A failure leaves an older file of that name as it was.
TFileResult DownloadFile(const QString& address, const QString& fileName);
// The system internet functions' and curl's ways of the same download; both are DownloadFile.
TFileResult WinInetDownload(const QString& address, const QString& fileName);
TFileResult CurlDownloadInDataFolder(const QString& address, const QString& fileName);
TFileResult CurlDownload(const QString& address, const QString& fileName);

// curl and its TLS libraries come with the program (its transfers module): always present,
// nothing to fetch.
bool HasCurl();
bool HasSslLibraries();
bool DownloadCurl();
bool DownloadSslLibraries();

// Always false: the program runs natively, never under a compatibility layer.
bool IsRunningOnWine();
// The installed Chromium found on the search path; empty when there is none.
QString ChromeExePath();

}  // namespace tavomir
