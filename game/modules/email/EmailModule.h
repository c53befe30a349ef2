/*
 * Declares the call that registers the mail views, rows and facade.
 */
#pragma once

void RegisterEmailModule();
