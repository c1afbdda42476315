// Every download of the program, and the tools and installations it looks for. Downloads go
// through libcurl in this process; nothing is fetched to be run, and the helper tools other
// systems fetched (curl, its TLS libraries) are part of the program.
#pragma once

#include <QString>

namespace tavomir {

// Fetches the address into the file (a name without folder lands in the data folder); true only
// when the complete file arrived with a successful status. A failure leaves an older file of
// that name as it was.
bool DownloadFile(const QString& address, const QString& fileName);
// The system internet functions' and curl's ways of the same download; both are DownloadFile.
bool WinInetDownload(const QString& address, const QString& fileName);
bool CurlDownloadInDataFolder(const QString& address, const QString& fileName);
bool CurlDownload(const QString& address, const QString& fileName);

// curl and its TLS libraries are linked into the program: always present, nothing to fetch.
bool HasCurl();
bool HasSslLibraries();
bool DownloadCurl();
bool DownloadSslLibraries();

// Always false: the program runs natively, never under a compatibility layer.
bool IsRunningOnWine();
// The installed Chromium found on the search path; empty when there is none.
QString ChromeExePath();

}  // namespace tavomir
