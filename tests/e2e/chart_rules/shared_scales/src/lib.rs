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
    #[kestrion_chart(vconcat)]
    Dashboard {
        #[kestrion_chart(point)]
        measured: Vec<Measured>,
        #[kestrion_chart(line)]
        forecast: Vec<Forecast>,
    },
    #[kestrion_response]
    #[kestrion_chart(point)]
    Other(Vec<Other>),
}

#[derive(KestrionAvroDecode)]
pub struct Measured {
    #[kestrion_chart_channel(x)]
    #[kestrion_chart_scale(id = time)]
    pub at: KestrionDateTime,
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(id = speed, min = 0)]
    pub speed: f64,
}

#[derive(KestrionAvroDecode)]
pub struct Forecast {
    #[kestrion_chart_channel(x)]
    #[kestrion_chart_scale(id = time, kind = time)]
    pub at: KestrionDateTime,
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(id = speed, max = 60, reverse = false)]
    pub speed: f64,
}

#[derive(KestrionAvroDecode)]
pub struct Other {
    #[kestrion_chart_channel(x)]
    pub at: KestrionDateTime,
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(id = speed, min = 5)]
    pub speed: f64,
}
