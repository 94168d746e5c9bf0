lumora_tool(media lumora_widgets)
