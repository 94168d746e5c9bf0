lumora_tool(games lumora_core)
