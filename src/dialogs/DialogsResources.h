// Registers the pictures of the application dialogs. The library is static, so its
// resources are only linked in when a consumer calls this once (tests included).
#pragma once

void initDialogsResources();
