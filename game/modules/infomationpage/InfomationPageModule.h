/*
 * Declares the single call that registers the profile's views and pages.
 */
#pragma once

void RegisterInfomationPageModule();
