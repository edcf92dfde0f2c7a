#include "report/reportdatasource.h"

ReportDataSource::~ReportDataSource() = default;
