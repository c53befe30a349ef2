#pragma once
// The tutorial's types: the guide command and the guide view.
void RegisterGuideModule();
