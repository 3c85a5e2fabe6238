#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_schema(Messages)]
    #[kestrion_endpoint_server]
    pub endpoint: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Messages {
    #[kestrion_request]
    Ask(bool),
    #[kestrion_response]
    #[kestrion_chart(layer)]
    Overlay {
        #[kestrion_chart(point)]
        measured: Vec<Measured>,
        #[kestrion_chart(line)]
        forecast: Vec<Forecast>,
    },
}

#[derive(KestrionAvroDecode)]
pub struct Measured {
    #[kestrion_chart_channel(x)]
    pub at: KestrionDateTime,
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(id = speed, min = 0)]
    pub speed: f64,
}

#[derive(KestrionAvroDecode)]
pub struct Forecast {
    #[kestrion_chart_channel(x)]
    pub at: KestrionDateTime,
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(id = speed, min = 1)]
    pub speed: f64,
}
