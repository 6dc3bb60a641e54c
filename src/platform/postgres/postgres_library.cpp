#include "platform/postgres/postgres_library.h"

#include <dlfcn.h>

#include "platform/io/library_symbols.h"

namespace catlabel {

namespace {

// The soname of every libpq since PostgreSQL 8.1.
constexpr const char* libraryName = "libpq.so.5";

// Where libpq cannot be loaded, a connection is started all the same and is
// bad at once, with the reason as its message: the catalogue then fails to
// open as it would for a server that cannot be reached.
char unavailable;
std::string unavailableMessage;

PGconn* unavailableConnection() { return reinterpret_cast<PGconn*>(&unavailable); }

void useUnavailable(PostgresLibrary& library) {
  library.connectStart = [](const char*) { return unavailableConnection(); };
  library.connectPoll = [](PGconn*) { return PGRES_POLLING_FAILED; };
  library.status = [](const PGconn*) { return CONNECTION_BAD; };
  library.socket = [](const PGconn*) { return -1; };
  library.errorMessage = [](const PGconn*) { return const_cast<char*>(unavailableMessage.c_str()); };
  library.setNoticeProcessor = [](PGconn*, PQnoticeProcessor, void*) { return PQnoticeProcessor{}; };
  library.finish = [](PGconn*) {};
  library.exec = [](PGconn*, const char*) { return static_cast<PGresult*>(nullptr); };
  library.execParams = [](PGconn*, const char*, int, const Oid*, const char* const*, const int*, const int*, int) {
    return static_cast<PGresult*>(nullptr);
  };
  library.resultStatus = [](const PGresult*) { return PGRES_FATAL_ERROR; };
  library.ntuples = [](const PGresult*) { return 0; };
  library.getvalue = [](const PGresult*, int, int) { return const_cast<char*>(""); };
  library.getisnull = [](const PGresult*, int, int) { return 1; };
  library.clear = [](PGresult*) {};
}

bool bindAll(void* handle, PostgresLibrary& library) {
  bool complete = true;
  complete = bindSymbol(handle, "PQconnectStart", library.connectStart) && complete;
  complete = bindSymbol(handle, "PQconnectPoll", library.connectPoll) && complete;
  complete = bindSymbol(handle, "PQstatus", library.status) && complete;
  complete = bindSymbol(handle, "PQsocket", library.socket) && complete;
  complete = bindSymbol(handle, "PQerrorMessage", library.errorMessage) && complete;
  complete = bindSymbol(handle, "PQsetNoticeProcessor", library.setNoticeProcessor) && complete;
  complete = bindSymbol(handle, "PQfinish", library.finish) && complete;
  complete = bindSymbol(handle, "PQexec", library.exec) && complete;
  complete = bindSymbol(handle, "PQexecParams", library.execParams) && complete;
  complete = bindSymbol(handle, "PQresultStatus", library.resultStatus) && complete;
  complete = bindSymbol(handle, "PQntuples", library.ntuples) && complete;
  complete = bindSymbol(handle, "PQgetvalue", library.getvalue) && complete;
  complete = bindSymbol(handle, "PQgetisnull", library.getisnull) && complete;
  complete = bindSymbol(handle, "PQclear", library.clear) && complete;
  return complete;
}

}  // namespace

PostgresLibrary loadPostgresLibrary(const char* soname) {
  PostgresLibrary library{};
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) library.failure = std::string(soname) + " cannot be loaded: " + dlerror();
  else if (!bindAll(handle, library)) library.failure = std::string(soname) + " lacks a function the program needs";
  if (library.failure.empty()) return library;
  unavailableMessage = library.failure + " (the PostgreSQL client library, package libpq5)\n";
  useUnavailable(library);
  return library;
}

const PostgresLibrary& postgresLibrary() {
  static const PostgresLibrary library = loadPostgresLibrary(libraryName);
  return library;
}

}  // namespace catlabel

// The functions the store calls, by libpq's own declarations.
extern "C" {

PGconn* PQconnectStart(const char* conninfo) { return catlabel::postgresLibrary().connectStart(conninfo); }
PostgresPollingStatusType PQconnectPoll(PGconn* conn) { return catlabel::postgresLibrary().connectPoll(conn); }
ConnStatusType PQstatus(const PGconn* conn) { return catlabel::postgresLibrary().status(conn); }
int PQsocket(const PGconn* conn) { return catlabel::postgresLibrary().socket(conn); }
char* PQerrorMessage(const PGconn* conn) { return catlabel::postgresLibrary().errorMessage(conn); }
PQnoticeProcessor PQsetNoticeProcessor(PGconn* conn, PQnoticeProcessor proc, void* arg) {
  return catlabel::postgresLibrary().setNoticeProcessor(conn, proc, arg);
}
void PQfinish(PGconn* conn) { catlabel::postgresLibrary().finish(conn); }
PGresult* PQexec(PGconn* conn, const char* query) { return catlabel::postgresLibrary().exec(conn, query); }
PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                       const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                       int resultFormat) {
  return catlabel::postgresLibrary().execParams(conn, command, nParams, paramTypes, paramValues, paramLengths,
                                                paramFormats, resultFormat);
}
ExecStatusType PQresultStatus(const PGresult* res) { return catlabel::postgresLibrary().resultStatus(res); }
int PQntuples(const PGresult* res) { return catlabel::postgresLibrary().ntuples(res); }
char* PQgetvalue(const PGresult* res, int tup_num, int field_num) {
  return catlabel::postgresLibrary().getvalue(res, tup_num, field_num);
}
int PQgetisnull(const PGresult* res, int tup_num, int field_num) {
  return catlabel::postgresLibrary().getisnull(res, tup_num, field_num);
}
void PQclear(PGresult* res) { catlabel::postgresLibrary().clear(res); }

}  // extern "C"
