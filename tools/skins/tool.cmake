lumora_tool(skins lumora_skin)
