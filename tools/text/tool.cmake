lumora_tool(text lumora_platform)
