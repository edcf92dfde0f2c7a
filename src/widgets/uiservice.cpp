#include "widgets/uiservice.h"

UiService::~UiService() = default;
