/*
 * Declares the call that registers the profile module's views and components.
 */
#pragma once

void RegisterInformationPageModule();
