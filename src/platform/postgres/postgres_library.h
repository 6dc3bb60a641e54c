#pragma once
// libpq, loaded the first time a PostgreSQL catalogue is opened: most runs
// use the SQLite one, and mapping libpq with what it needs (Kerberos, LDAP,
// GnuTLS, OpenSSL) took longer than all the rest of a short run. The PQ
// functions the program calls are defined here and forward to the library.
#include <libpq-fe.h>

#include <string>

namespace catlabel {

struct PostgresLibrary {
  decltype(&::PQconnectStart) connectStart;
  decltype(&::PQconnectPoll) connectPoll;
  decltype(&::PQstatus) status;
  decltype(&::PQsocket) socket;
  decltype(&::PQerrorMessage) errorMessage;
  decltype(&::PQsetNoticeProcessor) setNoticeProcessor;
  decltype(&::PQfinish) finish;
  decltype(&::PQexec) exec;
  decltype(&::PQexecParams) execParams;
  decltype(&::PQresultStatus) resultStatus;
  decltype(&::PQntuples) ntuples;
  decltype(&::PQgetvalue) getvalue;
  decltype(&::PQgetisnull) getisnull;
  decltype(&::PQclear) clear;
  // Empty when loaded; otherwise why not, and every connection then fails
  // with it as its error message.
  std::string failure;
};

// The library of that file name. Never unloaded.
PostgresLibrary loadPostgresLibrary(const char* soname);
// libpq itself, loaded once.
const PostgresLibrary& postgresLibrary();

}  // namespace catlabel
